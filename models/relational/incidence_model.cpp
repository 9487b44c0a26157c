// The absolute/relative/synthetic degree page: its table size checks.
#include "incidence_model.h"

bool IncidenceModel::ReadTable(PageIo& io) {
    if (!ReadGrid(io)) return false;
    if (m_rows <= 1) {
        ShowError(*io.box, Tr(L"灰关联定理2至少需要 两行 数据，请输入足够多行的数据！"));
        return false;
    }
    if (m_cols <= 1) {
        ShowError(*io.box, Tr(L"灰关联定理2至少需要 两列 数据，请输入足够多列的数据！"));
        return false;
    }
    return true;
}
