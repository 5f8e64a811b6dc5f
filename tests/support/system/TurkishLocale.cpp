/*
 * Compiles a locale into a temporary folder with localedef, switches the whole process to it, and
 * returns to the "C" locale at the end, whatever was set before.
 */
#include "support/system/TurkishLocale.h"

#include "support/system/ChildProcess.h"

#include <stdlib.h>

#include <clocale>
#include <stdexcept>

namespace Testing {

TurkishLocale::TurkishLocale()
{
    ChildProcess compiler({"localedef", "-i", "tr_TR", "-f", "ISO-8859-9", mFolder / "tr_TR"});
    // A timeout gives no status, which also differs from 0 and so counts as failure.
    if (compiler.Wait() != 0)
        throw std::runtime_error("The locale could not be compiled: " + compiler.GetErrors());

    // The C library looks here only while it loads the locale, so the variable can go right after.
    setenv("LOCPATH", mFolder.GetPath().c_str(), true);
    std::setlocale(LC_ALL, "tr_TR");
    unsetenv("LOCPATH");
    if (std::string_view(std::localeconv()->decimal_point) != ",")
        throw std::runtime_error("The locale did not take effect");
}

TurkishLocale::~TurkishLocale()
{
    std::setlocale(LC_ALL, "C");
}

} // namespace Testing
