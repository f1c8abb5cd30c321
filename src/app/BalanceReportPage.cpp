/*
 * Turns the summarised cells into one HTML page with its plots inlined as SVG, returned as a
 * string for the caller to write. Html builds the sections in order, taking series from SpotSeries
 * for LinePlot, text from CellTable, and defeat counts for BarPlot. Both plots draw Axes first,
 * place their marks in the same plot area and wrap the result with Svg. A figure that does not
 * exist travels as NAN to the line plots, which leave it out, and shows as a dash in the tables.
 */
#include "BalanceReportPage.h"

#include <algorithm>
#include <cmath>

#include "engine/TextFormat.h"
#include "puzzle/PuzzleBoard.h"

namespace {

using Engine::TextFormat;

// Indexed by spot - 1, so there must be at least BalanceReport::SpotCount entries.
constexpr const char* SpotColours[] = {"#4f9d4a", "#c0703a", "#3a8fb0", "#8a5cb8", "#c23b4a"};
// The margins leave a plot area 560 - 56 - 150 = 354 wide and 300 - 36 - 48 = 216 high. The left
// margin holds the axis labels, the wide right one the legend.
constexpr double Width = 560, Height = 300, Left = 56, Right = 150, Top = 36, Bottom = 48;

// The body goes in as markup, unescaped, so any plain text in it must have been through Text or
// Escape.
std::string Svg(const std::string& body) {
    return TextFormat::Of("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:F0}\" height=\"{1:F0}\" "
                          "viewBox=\"0 0 {0:F0} {1:F0}\" font-family=\"sans-serif\" font-size=\"12\">"
                          "<rect width=\"100%\" height=\"100%\" fill=\"#fbfaf6\" stroke=\"#2b2b2b\"/>{2}</svg>\n",
                          Width, Height, body);
}

std::string Text(double x, double y, const std::string& text, const char* anchor = "middle", int size = 12) {
    return TextFormat::Of("<text x=\"{0:F1}\" y=\"{1:F1}\" text-anchor=\"{2}\" font-size=\"{3}\">{4}</text>", x, y,
                          anchor, size, BalanceReportPage::Escape(text));
}

// The frame, the title, and five horizontal grid lines labelled 0 … yMax.
std::string Axes(const std::string& title, const std::string& unit, double yMax) {
    std::string body = Text(Width / 2, 22, title, "middle", 14);
    const double plotH = Height - Top - Bottom;
    for (int i = 0; i <= 4; ++i) {
        // SVG's y grows downwards, hence the 1 - i / 4: the zero line lies at 252, the middle one
        // at 144 and yMax at 36.
        const double y = Top + plotH * (1.0 - i / 4.0);
        body += TextFormat::Of("<line x1=\"{0:F1}\" y1=\"{1:F1}\" x2=\"{2:F1}\" y2=\"{1:F1}\" stroke=\"#d8d4c8\"/>", Left, y,
                               Width - Right, y);
        // Labels are rounded to whole numbers, so they are exact only when yMax is a multiple of
        // four. The 4 added to y lowers the baseline to centre the digits on the line.
        body += Text(Left - 6, y + 4, TextFormat::Of("{0:F0}{1}", yMax * i / 4.0, unit), "end");
    }
    body += TextFormat::Of("<line x1=\"{0:F1}\" y1=\"{1:F1}\" x2=\"{0:F1}\" y2=\"{2:F1}\" stroke=\"#2b2b2b\"/>", Left, Top,
                           Height - Bottom);
    body += TextFormat::Of("<line x1=\"{0:F1}\" y1=\"{1:F1}\" x2=\"{2:F1}\" y2=\"{1:F1}\" stroke=\"#2b2b2b\"/>", Left,
                           Height - Bottom, Width - Right);
    return body;
}

std::string Percent(double ratio) { return TextFormat::Of("{0:F0} %", 100.0 * ratio); }

// The pointer leads into the table and is null when that spot and rung had no rows.
const BalanceReport::Cell* Find(const BalanceReport::Table& table, int spot, int rung) {
    auto found = table.find({spot, rung});
    return found == table.end() ? nullptr : &found->second;
}

// One series a spot of a figure of the cells, over the rungs.
template <typename F>
std::vector<BalanceReportPage::Series> SpotSeries(const BalanceReport::Table& table, size_t rungs, F figure) {
    std::vector<BalanceReportPage::Series> series;
    for (int spot = 1; spot <= BalanceReport::SpotCount; ++spot) {
        BalanceReportPage::Series one{"spot " + std::to_string(spot), SpotColours[spot - 1], {}};
        for (size_t rung = 0; rung < rungs; ++rung) {
            const auto* cell = Find(table, spot, static_cast<int>(rung));
            // NAN holds the place of a missing cell. Skipping it would shift the later values to
            // the wrong rung, since LinePlot matches values to categories by index.
            one.values.push_back(cell ? figure(*cell) : NAN);
        }
        series.push_back(std::move(one));
    }
    return series;
}

// One row a spot and one column a rung. The heading and the text from figure are inserted
// unescaped, so they must be valid HTML already; figure is a plain function pointer, so only
// lambdas without captures fit.
std::string CellTable(const BalanceReport::Table& table, const BalanceReportPage::Context& context, const char* what,
                      std::string (*figure)(const BalanceReport::Cell&)) {
    std::string html = "<table><tr><th>" + std::string(what) + "</th>";
    for (const auto& name : context.rungNames) html += "<th>" + BalanceReportPage::Escape(name) + "</th>";
    html += "</tr>\n";
    for (int spot = 1; spot <= BalanceReport::SpotCount; ++spot) {
        html += "<tr><th>spot " + std::to_string(spot) + "</th>";
        for (size_t rung = 0; rung < context.rungNames.size(); ++rung) {
            const auto* cell = Find(table, spot, static_cast<int>(rung));
            html += "<td>" + (cell ? figure(*cell) : std::string("-")) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

} // namespace

// Works character by character on the source, so the ampersands it writes are not escaped again:
// "a<b & c" becomes "a&lt;b &amp; c".
std::string BalanceReportPage::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string BalanceReportPage::LinePlot(const std::string& title, const std::string& unit, double yMax,
                                        const std::vector<std::string>& categories, const std::vector<Series>& series) {
    // Keeps the division by yMax below defined when the scale is zero or negative.
    if (yMax <= 0) yMax = 1;
    std::string body = Axes(title, unit, yMax);
    const double plotW = Width - Left - Right, plotH = Height - Top - Bottom;
    const size_t n = categories.size();
    // The first category sits on the left edge and the last on the right: six rungs are 354 / 5 =
    // 70.8 apart, from 56 to 410. A single category is centred at 233, which also avoids dividing
    // by zero.
    auto x = [&](size_t i) { return Left + (n > 1 ? plotW * static_cast<double>(i) / static_cast<double>(n - 1) : plotW / 2); };
    // Values outside the scale are drawn on its edge. On a scale of 100, 92 lands at 36 + 216 *
    // 0.08 = 53.3.
    auto y = [&](double v) { return Top + plotH * (1.0 - std::clamp(v / yMax, 0.0, 1.0)); };
    for (size_t i = 0; i < n; ++i) body += Text(x(i), Height - Bottom + 16, categories[i], "middle", 11);
    for (size_t s = 0; s < series.size(); ++s) {
        const Series& one = series[s];
        std::string points;
        for (size_t i = 0; i < one.values.size() && i < n; ++i) {
            // A missing value gets no circle and no point, so the line runs straight between its
            // neighbours.
            if (std::isnan(one.values[i])) continue;
            points += TextFormat::Of("{0:F1},{1:F1} ", x(i), y(one.values[i]));
            body += TextFormat::Of("<circle cx=\"{0:F1}\" cy=\"{1:F1}\" r=\"3.5\" fill=\"{2}\" stroke=\"#2b2b2b\"/>", x(i),
                                   y(one.values[i]), one.colour);
        }
        body += TextFormat::Of("<polyline points=\"{0}\" fill=\"none\" stroke=\"{1}\" stroke-width=\"2\"/>", points,
                               one.colour);
        // Legend entries are stacked 16 apart in the right margin, from y 36 for the first series
        // to 100 for the fifth.
        const double ly = Top + 16.0 * static_cast<double>(s);
        body += TextFormat::Of("<rect x=\"{0:F1}\" y=\"{1:F1}\" width=\"12\" height=\"12\" fill=\"{2}\" stroke=\"#2b2b2b\"/>",
                               Width - Right + 14, ly, one.colour);
        body += Text(Width - Right + 32, ly + 10, one.name, "start");
    }
    return Svg(body);
}

std::string BalanceReportPage::BarPlot(const std::string& title, const std::vector<std::string>& labels,
                                       const std::vector<double>& values, const std::string& colour) {
    double yMax = 1;
    for (double v : values) yMax = std::max(yMax, v);
    // Rounding up to a multiple of four gives whole numbers on the grid lines: a highest count of
    // 5 makes the scale 8, labelled 0, 2, 4, 6, 8. With no defeats the scale is 4.
    yMax = std::ceil(yMax / 4.0) * 4.0;
    std::string body = Axes(title, "", yMax);
    const double plotW = Width - Left - Right, plotH = Height - Top - Bottom;
    const double slot = labels.empty() ? plotW : plotW / static_cast<double>(labels.size());
    for (size_t i = 0; i < labels.size() && i < values.size(); ++i) {
        const double h = plotH * values[i] / yMax;
        // A bar fills the middle 70 % of its slot, with 15 % free on either side. Half the bar,
        // slot * 0.35, is then added to centre the label under it.
        const double bx = Left + slot * static_cast<double>(i) + slot * 0.15;
        // An SVG rectangle starts at its top edge, so the bar's height is taken off the baseline:
        // 4 on a scale of 8 is 108 high and starts at 144.
        body += TextFormat::Of("<rect x=\"{0:F1}\" y=\"{1:F1}\" width=\"{2:F1}\" height=\"{3:F1}\" fill=\"{4}\" "
                               "stroke=\"#2b2b2b\"/>",
                               bx, Height - Bottom - h, slot * 0.7, h, colour);
        body += Text(bx + slot * 0.35, Height - Bottom + 16, labels[i], "middle", 11);
    }
    return Svg(body);
}

std::string BalanceReportPage::Html(const BalanceReport::Table& table, const Context& context) {
    const size_t rungs = context.rungNames.size();
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Korvane balance report</title>\n"
        "<style>body{font-family:sans-serif;background:#f2efe6;color:#2b2b2b;margin:24px}"
        "table{border-collapse:collapse;margin:8px 0 20px}td,th{border:1px solid #2b2b2b;padding:3px 8px;text-align:right}"
        "svg{margin:6px}</style></head><body>\n<h1>Korvane balance report</h1>\n";
    html += TextFormat::Of("<p>{0} seeded expeditions (seeds 1–{0}) per spot and rung, played by the board's auto mode "
                           "(a move every {2:F2} s) along the area route each seed walks, on {1} worker processes (one forked child a run, so the "
                           "figures do not depend on the count). Rows: <a href=\"runs.csv\">runs.csv</a>.</p>\n",
                           context.runs, context.jobs, context.pace > 0 ? context.pace : Korvane::PuzzleBoard::AutoPlayInterval);
    html += "<h2>Win rate</h2>\n" +
            LinePlot("Win rate per spot by rung", " %", 100, context.rungNames,
                     SpotSeries(table, rungs, [](const BalanceReport::Cell& c) { return 100.0 * c.WinRate(); })) +
            CellTable(table, context, "win rate", [](const BalanceReport::Cell& c) { return Percent(c.WinRate()); });
    // Starting at 60 keeps the scale above zero when the runs are very short. The plot rounds it
    // up to a multiple of 200, so 60 gives 200 and a longest mean of 430 gives 600.
    double longest = 60;
    for (const auto& [key, cell] : table) longest = std::max(longest, cell.seconds);
    html += "<h2>Expedition length</h2>\n" +
            LinePlot("Mean game seconds of a run", " s", std::ceil(longest / 200.0) * 200.0, context.rungNames,
                     SpotSeries(table, rungs, [](const BalanceReport::Cell& c) { return c.seconds; })) +
            CellTable(table, context, "seconds / rooms", [](const BalanceReport::Cell& c) {
                return TextFormat::Of("{0:F0} s / {1:F1}", c.seconds, c.rooms);
            });
    html += "<h2>HP left</h2>\n" +
            LinePlot("Mean HP left of the clears (% of max HP)", " %", 100, context.rungNames,
                     SpotSeries(table, rungs, [](const BalanceReport::Cell& c) {
                         // Without clears the stored ratio is 0, which would plot as parties
                         // finishing with no HP; NAN leaves the point out.
                         return c.clears ? 100.0 * c.hpLeftRatio : NAN;
                     })) +
            CellTable(table, context, "HP left", [](const BalanceReport::Cell& c) {
                return c.clears ? Percent(c.hpLeftRatio) : std::string("-");
            });
    html += "<h2>Where parties die</h2>\n<p>Defeats by room over every rung, and the enemies that dealt them.</p>\n";
    for (int spot = 1; spot <= BalanceReport::SpotCount; ++spot) {
        // Defeats are added over the rungs, so the bars and the enemy list describe the spot as a
        // whole.
        std::map<int, int> rooms, enemies;
        int lastRoom = 0;
        for (size_t rung = 0; rung < rungs; ++rung)
            if (const auto* cell = Find(table, spot, static_cast<int>(rung))) {
                for (const auto& [room, count] : cell->deathRooms) rooms[room] += count;
                for (const auto& [enemy, count] : cell->deathEnemies) enemies[enemy] += count;
            }
        for (const auto& [room, count] : rooms) lastRoom = std::max(lastRoom, room);
        std::vector<std::string> labels;
        std::vector<double> values;
        // Rooms without defeats get a bar of zero, which keeps the axis continuous: defeats in
        // rooms 3 and 5 give labels 1 to 5. At least room 1 is listed, even for a spot with no
        // defeats.
        for (int room = 1; room <= std::max(lastRoom, 1); ++room) {
            labels.push_back(std::to_string(room));
            values.push_back(rooms.count(room) ? rooms[room] : 0);
        }
        html += BarPlot("Spot " + std::to_string(spot) + ": defeats by room", labels, values, SpotColours[spot - 1]);
        std::vector<std::pair<int, int>> byCount(enemies.begin(), enemies.end());
        // Most defeats first, and equal counts by lower id, which makes the order fixed: npc 7
        // with 3, npc 2 with 5 and npc 4 with 3 are listed as 2, 4, 7.
        std::sort(byCount.begin(), byCount.end(), [](auto a, auto b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
        html += "<p>Spot " + std::to_string(spot) + " defeats by enemy: ";
        if (byCount.empty()) html += "none";
        for (size_t i = 0; i < byCount.size(); ++i)
            html += (i ? ", " : "") + TextFormat::Of("npc {0} × {1}", byCount[i].first, byCount[i].second);
        html += "</p>\n";
    }
    return html + "</body></html>\n";
}
