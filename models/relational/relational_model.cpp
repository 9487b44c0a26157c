// The grey relational degree page: its table size check.
#include "relational_model.h"

bool RelationalModel::ReadTable(PageIo& io) {
    if (!ReadGrid(io)) return false;
    if (m_rows <= 1) {
        ShowError(*io.box, Tr(L"灰关联定理1至少需要 两行 数据，请输入足够多行的数据！"));
        return false;
    }
    return true;
}
