// Creates the model behind each model page by its tab index.
#include "page_logic.h"

#include "relational_model.h"
#include "incidence_model.h"
#include "superiority_model.h"
#include "gm11_model.h"
#include "gm1n_model.h"
#include "verhulst_model.h"

std::unique_ptr<PageLogic> CreatePageLogic(int pageIndex) {
    switch (pageIndex) {
    case 0: return std::make_unique<RelationalModel>();
    case 1: return std::make_unique<IncidenceModel>();
    case 2: return std::make_unique<SuperiorityModel>();
    case 3: return std::make_unique<Gm11Model>();
    case 4: return std::make_unique<Gm1nModel>();
    case 5: return std::make_unique<VerhulstModel>();
    default: return nullptr;
    }
}
