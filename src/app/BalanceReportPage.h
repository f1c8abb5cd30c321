// The balance report's page: index.html with the tables and inline SVG plots drawn here (win rate
// per spot by rung, expedition length, HP left, where parties die), no script and no file beside it.
#pragma once
#include <string>
#include <vector>

#include "BalanceReport.h"

class BalanceReportPage {
public:
    struct Context {
        int runs = 0;
        int jobs = 0;
        std::vector<std::string> rungNames;
        float pace = 0.0f; // seconds between moves; 0: the auto mode's own
    };
    struct Series {
        std::string name;
        std::string colour;
        std::vector<double> values;
    };

    static std::string Html(const BalanceReport::Table& table, const Context& context);
    // A line plot over the categories (the rungs), one polyline a series, y from 0 to yMax.
    static std::string LinePlot(const std::string& title, const std::string& unit, double yMax,
                                const std::vector<std::string>& categories, const std::vector<Series>& series);
    // Vertical bars, one a label.
    static std::string BarPlot(const std::string& title, const std::vector<std::string>& labels,
                               const std::vector<double>& values, const std::string& colour);
    // &, <, > and quotes as entities.
    static std::string Escape(const std::string& text);
};
