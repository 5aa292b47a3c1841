#include "MakeOption.h"

#include <cctype>
#include <string_view>

namespace orbelle {

std::vector<std::string> NamesOf(const MakeOption& option) {
    if (option.alias == nullptr) return {option.name};
    const bool aliasShort = !std::string_view(option.alias).starts_with("--");
    if (aliasShort) return {option.alias, option.name};
    return {option.name, option.alias};
}

std::vector<std::string> ChoiceWords(const MakeOption& option) {
    std::vector<std::string> words;
    const std::string placeholder = option.placeholder;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = placeholder.find('|', start);
        std::string word = placeholder.substr(start, end - start);
        if (!word.empty() && !std::isupper(static_cast<unsigned char>(word[0]))) words.push_back(word);
    }
    return words;
}

}  // namespace orbelle
