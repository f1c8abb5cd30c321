// `korvane --check-data`: checks the content under assets/ (tables, graphs, layouts, the art and
// sounds they name) and prints each fault as file:line:column, warnings marked as such.
#pragma once

class DataCheck {
public:
    // 0 when nothing is broken, 1 otherwise.
    static int Run();
};
