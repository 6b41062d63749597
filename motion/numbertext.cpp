#include "numbertext.h"

namespace motion {

std::string formatNumberText(long double, int, const Separators &)
{
    return {};
}

} // namespace motion
