#pragma once
// NIST's Statistical Reference Datasets for nonlinear regression, in NIST's own files beside the
// project (never in it): each problem's model as NIST writes it, its two sets of start values,
// its certified parameters with their standard deviations, and its data (y, then x). Tests that
// read them are skipped where the folder is not there.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline constexpr const char* kNistNonlinearFolder = VELL_SOURCE_DIR "/../shared/data/nist-nls";

struct NistProblem {
    std::string name;
    std::string model;  // the right side of "y = ...", brackets as parentheses
    std::vector<double> start1, start2, certified, deviation;
    std::vector<double> x, y;
};

// The problems in the folder, by name; none where it is not there.
inline std::vector<NistProblem> NistProblems() {
    std::vector<NistProblem> problems;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kNistNonlinearFolder, error)) {
        if (entry.path().extension() != ".dat") continue;
        NistProblem p;
        p.name = entry.path().stem().string();
        std::ifstream in(entry.path());
        std::string line;
        bool model = false, data = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::size_t equals = line.find("y =") != std::string::npos ? line.find("y =") : line.find("y  =");
            if (!model && p.model.empty() && equals != std::string::npos && line.find("Model") == std::string::npos &&
                line.find_first_not_of(' ') == equals) {
                model = true;
                line = line.substr(line.find('=', equals) + 1);
            }
            if (model) {
                const std::size_t e = line.rfind("+  e");
                const std::size_t e2 = line.rfind("+ e");
                const std::size_t end = e != std::string::npos ? e : e2;
                p.model += " " + line.substr(0, end);
                if (end != std::string::npos) model = false;
                continue;
            }
            std::istringstream fields(line);
            std::string first, equalsSign;
            fields >> first;
            if (first.size() >= 2 && first[0] == 'b' && std::isdigit(static_cast<unsigned char>(first[1]))) {
                double s1 = 0, s2 = 0, c = 0, d = 0;
                if (fields >> equalsSign >> s1 >> s2 >> c >> d) {
                    p.start1.push_back(s1), p.start2.push_back(s2), p.certified.push_back(c), p.deviation.push_back(d);
                }
                continue;
            }
            if (first == "Data:" && line.find('y') != std::string::npos && line.find('x') != std::string::npos) {
                data = true;
                continue;
            }
            if (data) {
                std::istringstream numbers(line);
                double y = 0, x = 0;
                if (numbers >> y >> x) p.y.push_back(y), p.x.push_back(x);
            }
        }
        std::replace(p.model.begin(), p.model.end(), '[', '(');
        std::replace(p.model.begin(), p.model.end(), ']', ')');
        problems.push_back(std::move(p));
    }
    std::sort(problems.begin(), problems.end(), [](const NistProblem& a, const NistProblem& b) { return a.name < b.name; });
    return problems;
}

// NIST's log relative error: the number of significant digits two values agree in (at most 15).
inline double Digits(double got, double certified) {
    if (got == certified) return 15;
    if (!std::isfinite(got)) return 0;
    const double relative = std::fabs(got - certified) / std::fabs(certified);
    return std::clamp(-std::log10(relative), 0.0, 15.0);
}
