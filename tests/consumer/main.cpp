#include <cstdio>

#include <numberwords/display_code.h>
#include <numberwords/language_table.h>

int main() {
    const auto& german = numberwords::LanguageTable[0];
    std::printf("%s\n", numberwords::WordsToUtf8(german.Spell(30), numberwords::LanguageFont(0)).c_str());
}
