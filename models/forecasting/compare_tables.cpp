// The ranking table of a comparison (see compare_tables.h).
#include "compare_tables.h"

#include <algorithm>

#include "cstring.h"
#include "series_model.h"

namespace {

std::wstring ModelTitle(const std::string& name) {
    const SeriesModelDef* model = FindSeriesModel(name);
    return model ? std::wstring(Tr(model->title)) : std::wstring(name.begin(), name.end());
}

}  // namespace

ResultTables CompareTables(const CompareResult& r) {
    const bool rolling = r.options.rolling != 0;
    ResultTable t;
    t.title =
        TableText(rolling ? L"模型比较：按滚动一步预测平均相对误差排名" : L"模型比较：按留出检验平均相对误差排名");
    t.headers = {TableText(L"排名"), TableText(L"模型"), TableText(L"拟合平均相对误差/%")};
    if (rolling) t.headers.push_back(TableText(L"滚动预测平均相对误差/%"));
    for (const wchar_t* h : {L"检验平均相对误差/%", L"检验 MAE", L"检验 RMSE", L"说明"})
        t.headers.push_back(TableText(h));
    std::vector<const CompareRow*> order;
    for (const CompareRow& row : r.rows)
        if (row.ok) order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
                     [](const CompareRow* x, const CompareRow* y) { return x->rank < y->rank; });
    for (const CompareRow& row : r.rows)
        if (!row.ok) order.push_back(&row);
    const TableCell none = TableCell::Text(std::string());
    for (const CompareRow* row : order) {
        std::vector<TableCell> cells = {row->ok ? TableCell::Count(row->rank) : TableCell::Text(std::string("—")),
                                        TableCell::Text(ModelTitle(row->model))};
        if (row->ok) {
            cells.push_back(TableCell::Number(row->fitMeanRelativeError * 100));
            if (rolling) cells.push_back(TableCell::Number(row->rollingMeanRelativeError * 100));
            cells.push_back(TableCell::Number(row->holdoutMeanRelativeError * 100));
            cells.push_back(TableCell::Number(row->holdoutMae));
            cells.push_back(TableCell::Number(row->holdoutRmse));
            cells.push_back(none);
        } else {
            for (std::size_t c = cells.size(); c + 1 < t.headers.size(); ++c) cells.push_back(none);
            cells.push_back(TableCell::Text(row->message));
        }
        t.rows.push_back(std::move(cells));
    }
    const int n = static_cast<int>(r.actual.size());
    int fitStart = 1;
    for (const CompareRow& row : r.rows)
        if (row.ok) fitStart = row.fitStart;
    CString note;
    note.Format(Tr(L"注：留出最后 %d 个数据作检验，各模型都用第 %d 至第 %d 个数据拟合"), r.options.holdout, fitStart,
                n - r.options.holdout);
    if (r.options.buffer.On()) note += Tr(L"，拟合前先作缓冲");
    t.note = note.ToUtf8();
    ResultTables tables = {t};
    NumberTables(tables);
    return tables;
}
