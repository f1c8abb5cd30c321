// `korvane --check-data`: checks the content under assets/ and prints each fault as file:line:column.
#pragma once

class DataCheck {
public:
    // 0 when nothing is broken, 1 otherwise.
    static int Run();
};
