// Finding the structured result of a page model by its kind.
#include "model_result.h"

#include "gm11_model.h"
#include "gm1n_model.h"
#include "verhulst_model.h"

const ForecastResult* FindForecastResult(const PageModel& page) {
    if (const auto* gm11 = dynamic_cast<const Gm11Model*>(&page)) return &gm11->m_result;
    if (const auto* gm1n = dynamic_cast<const Gm1nModel*>(&page)) return &gm1n->m_result;
    if (const auto* verhulst = dynamic_cast<const VerhulstModel*>(&page)) return &verhulst->m_result;
    return nullptr;
}
