// Naming positions of the analysis table (see gra_lists.h).
#include "gra_lists.h"

#include "cstring.h"
#include "option_reading.h"

namespace gra {

Naming FindPosition(const std::wstring& item, int count, const std::vector<std::wstring>& names, int& index) {
    const std::string text = CString(item).ToUtf8();
    int number = 0;
    if (!text.empty() && text[0] == '#') {
        if (!ReadWholeNumber(text.substr(1), number) || number < 1 || number > count) return Naming::Nothing;
        index = number - 1;
        return Naming::Found;
    }
    int named = -1;
    for (std::size_t i = 0; i < names.size() && !item.empty(); ++i)
        if (names[i] == item) {
            if (named >= 0) return Naming::SeveralNames;
            named = static_cast<int>(i);
        }
    const bool position = ReadWholeNumber(text, number) && number >= 1 && number <= count;
    if (position && named >= 0 && named != number - 1) return Naming::NumberOrName;
    if (!position && named < 0) return Naming::Nothing;
    index = position ? number - 1 : named;
    return Naming::Found;
}

}  // namespace gra
