// Asks fontconfig, through the library Qt has loaded, how it would render a face.
#include "startup/SubpixelText.h"

#include <dlfcn.h>

namespace polinetta::ui {
namespace {

// fontconfig's own values, which its headers would give.
constexpr int MatchPattern = 0;
constexpr int ResultMatch = 0;
constexpr int RgbaUnknown = 0;
constexpr int RgbaNone = 5;

// The signatures are written by hand and must agree with fontconfig's C interface: dlsym gives
// bare addresses, so the compiler can't catch a mismatch. Its booleans and enums pass as int.
struct Fontconfig {
    using Pattern = void;
    Pattern* (*create)();
    int (*addString)(Pattern*, const char*, const unsigned char*);
    int (*addDouble)(Pattern*, const char*, double);
    int (*substitute)(void*, Pattern*, int);
    void (*defaultSubstitute)(Pattern*);
    Pattern* (*match)(void*, Pattern*, int*);
    int (*getInteger)(const Pattern*, const char*, int, int*);
    int (*getBool)(const Pattern*, const char*, int, int*);
    void (*destroy)(Pattern*);

    // All or nothing: one missing function fails the whole table, so the caller needs no check
    // before each call.
    bool Found() const {
        return create && addString && addDouble && substitute && defaultSubstitute && match &&
               getInteger && getBool && destroy;
    }
};

// RTLD_DEFAULT searches what the process has already loaded and loads nothing itself; a name not
// found leaves the pointer null.
template <typename Function> void Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The lookup runs once, on the first call, even if several threads arrive together, and its
// outcome, found or not, is kept from then on.
const Fontconfig& Library() {
    static const Fontconfig library = [] {
        Fontconfig found{};
        Find(found.create, "FcPatternCreate");
        Find(found.addString, "FcPatternAddString");
        Find(found.addDouble, "FcPatternAddDouble");
        Find(found.substitute, "FcConfigSubstitute");
        Find(found.defaultSubstitute, "FcDefaultSubstitute");
        Find(found.match, "FcFontMatch");
        Find(found.getInteger, "FcPatternGetInteger");
        Find(found.getBool, "FcPatternGetBool");
        Find(found.destroy, "FcPatternDestroy");
        return found;
    }();
    return library;
}

} // namespace

bool SubpixelText(const QFont& font) {
    const Fontconfig& fc = Library();
    if (!fc.Found()) {
        return false;
    }
    Fontconfig::Pattern* pattern = fc.create();
    if (pattern == nullptr) {
        return true; // Nothing known: not drawn ahead.
    }
    const QByteArray family = font.family().toUtf8();
    fc.addString(pattern, "family", reinterpret_cast<const unsigned char*>(family.constData()));
    fc.addDouble(pattern, "pixelsize", font.pixelSize());
    // The order matters: the user's configuration rules edit the query first, then the defaults
    // fill what is still unset, and only then can it be matched. The null argument means the
    // current configuration.
    fc.substitute(nullptr, pattern, MatchPattern);
    fc.defaultSubstitute(pattern);
    int result = -1;
    Fontconfig::Pattern* match = fc.match(nullptr, pattern, &result);
    // The match is a pattern of its own, so the query can go before the null check, which covers
    // both ways out.
    fc.destroy(pattern);
    if (match == nullptr) {
        return true;
    }
    // These starting values stand if the match lacks the property: antialiasing counts as on, the
    // subpixel order as unknown.
    int antialias = 1;
    int rgba = RgbaUnknown;
    fc.getBool(match, "antialias", 0, &antialias);
    // An rgba of 1 counts as ordered, 0 and 5 do not. Both values are copied out before the match
    // is destroyed.
    const bool ordered = fc.getInteger(match, "rgba", 0, &rgba) == ResultMatch &&
                         rgba != RgbaUnknown && rgba != RgbaNone;
    fc.destroy(match);
    return antialias != 0 && ordered;
}

} // namespace polinetta::ui
