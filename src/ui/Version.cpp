#include "ui/Version.h"

namespace Kio {

String Version::GetCompanyName()
{
    return LUMET_COMPANY;
}

String Version::GetProductName()
{
    return LUMET_PRODUCT;
}

String Version::GetProductVersion()
{
    return LUMET_VERSION;
}

String Version::GetLegalCopyright()
{
    return LUMET_COPYRIGHT;
}

} // namespace Kio
