// How the lists of the grey relational analysis name a part of the table,
// as the command line and the 关联分析 window read them: an indicator or a
// sequence by its label, by its 1-based number, or as "#N" (position N
// whatever the labels say). Standard C++ only.
#pragma once

#include <string>
#include <vector>

namespace gra {

enum class Naming {
    Found,         // `index` is the 0-based position
    Nothing,       // neither a label nor a position among `count`
    SeveralNames,  // the label of more than one position
    NumberOrName,  // a position's number and the label of another position: "#N" says which
};

// Looks `item` up among `count` positions named `names` (empty: no labels).
// A number that only a label matches (2001 among year labels) is that label.
Naming FindPosition(const std::wstring& item, int count, const std::vector<std::wstring>& names, int& index);

}  // namespace gra
