/*
 * Prints figures against their limits as a table and counts the targets met. Finished figures come
 * in through add(), while the benchmark library's report calls supply the heading, the rows for
 * failed runs and the closing total.
 */
#include "harness/Scoreboard.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <vector>

namespace {

std::string amount(double value, int decimals, const std::string& unit)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value << ' ' << unit;
    return text.str();
}

void printRow(const std::string& name, const std::string& value, const std::string& floor,
              const std::string& ratio, const std::string& target, const std::string& verdict)
{
    std::printf("%-46s %13s %11s %7s %11s  %s\n", name.c_str(), value.c_str(), floor.c_str(), ratio.c_str(),
                target.c_str(), verdict.c_str());
    // Output to a file or pipe is held back in a buffer, so each row is pushed out as soon as it
    // is known.
    std::fflush(stdout);
}

} // namespace

void Scoreboard::add(const Figure& figure)
{
    ++targets_;
    met_ += figure.isMet();

    const auto& floor = figure.floor;
    // A floor without an allowance shows the limit as a multiple, such as 1.5 x. Otherwise it is
    // absolute: target 2, floor 3 ms and allowance 1 give 2 * 3 + 1, shown as 7 ms.
    std::string most;
    if (floor && figure.allowance == 0)
        most = amount(figure.target, 1, "x");
    else
        most = amount(figure.most(), figure.most() == std::round(figure.most()) ? 0 : 1, figure.unit);
    printRow(figure.name, amount(figure.value, 2, figure.unit), floor ? amount(*floor, 2, figure.unit) : "",
             floor ? amount(figure.value / *floor, 2, "x") : "", most, figure.isMet() ? "met" : "MISSED");
    if (!figure.remark.empty())
        std::printf("    (%s)\n", figure.remark.c_str());
}

bool Scoreboard::ReportContext(const Context& context)
{
    const auto& load = context.cpu_info.load_avg;
    std::printf("%d cores, load %.1f\n", context.cpu_info.num_cpus, load.empty() ? 0 : load.front());
    printRow("figure", "measured", "floor", "ratio", "at most", "");
    return true;
}

void Scoreboard::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred) {
            // A failed run counts as a target but never as met, so it lowers the score instead of
            // dropping out.
            ++targets_;
            printRow(run.run_name.function_name, "", "", "", "", "MISSED: " + run.error_message);
        }
    }
}

void Scoreboard::Finalize()
{
    std::printf("%d of %d targets met\n", met_, targets_);
}
