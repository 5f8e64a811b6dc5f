#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace Bench {

/// The median of several measurements. `values` must not be empty.
double Median(std::vector<double> values);

/// How long `work` takes.
template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The table of results: each measurement beside its baseline, with the ratio and whether it holds.
class Report {
public:
    struct Row {
        std::string what;
        std::string value;
        std::string baseline;
        std::string ratio;
        std::string bound;
        bool holds = false;
    };

    void Add(Row row) { mRows.push_back(std::move(row)); }
    [[nodiscard]] bool AllHold() const;

    /// As a Markdown table.
    void Print(std::ostream& out) const;

private:
    std::vector<Row> mRows;
};

/// A number with a fixed count of decimals, followed by the unit if any.
std::string Format(double value, int decimals, const std::string& unit = "");

} // namespace Bench
