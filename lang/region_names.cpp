// Prints ICU's display name of each country code in a language, one "CODE<TAB>name" line per code:
//
//     corvane-region-names LOCALE CODE...      e.g. corvane-region-names de CZ KR
//
// The translation tools use it to fill and check the region lines of the translation sources.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LOCALE CODE...\n", argv[0]);
        return 2;
    }
    const icu::Locale language(argv[1]);
    if (language.isBogus()) {
        std::fprintf(stderr, "unknown locale %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const icu::Locale country("", argv[i]);
        icu::UnicodeString name;
        country.getDisplayCountry(language, name);
        std::string text;
        name.toUTF8String(text);
        if (text.empty() || text == argv[i]) {
            std::fprintf(stderr, "ICU has no name for %s in %s\n", argv[i], argv[1]);
            return 1;
        }
        std::printf("%s\t%s\n", argv[i], text.c_str());
    }
    return 0;
}
