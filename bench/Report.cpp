/*
 * Turns raw measurements into text: a median that resists outliers, numbers in a fixed format, and
 * a Markdown table with one line per row.
 */
#include "Report.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace Bench {

// Sorts its own copy. 4, 1, 3 gives 3; 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        throw std::logic_error("A median of nothing");
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// True for a report without rows.
bool Report::AllHold() const
{
    return std::ranges::all_of(mRows, &Row::holds);
}

void Report::Print(std::ostream& out) const
{
    out << "| What | Measured | Baseline | Ratio | Must reach | Holds |\n|---|---|---|---|---|---|\n";
    for (const Row& row : mRows)
        out << "| " << row.what << " | " << row.value << " | " << row.baseline << " | " << row.ratio << " | "
            << row.bound << " | " << (row.holds ? "yes" : "**no**") << " |\n";
}

std::string Format(double value, int decimals, const std::string& unit)
{
    std::ostringstream text;
    // Keeps the decimal point a dot, without digit grouping, whatever the global locale is.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    if (!unit.empty())
        text << ' ' << unit;
    return text.str();
}

} // namespace Bench
