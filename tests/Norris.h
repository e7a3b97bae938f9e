#pragma once
// The reference data set NIST "Norris", for the tests whose build knows where the data lies.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The NIST "Norris" points of the reference data (36 of them), in the file's order.
inline std::vector<std::pair<double, double>> norrisPoints() {
    std::ifstream in(VELL_TEST_DATA "/norris.tsv");
    std::vector<std::pair<double, double>> points;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double x = 0, y = 0;
        fields >> x >> y;
        points.push_back({x, y});
    }
    return points;
}
