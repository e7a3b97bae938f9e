/*
 * Looks up a result's figures by name or by index, answering null or kNone where there is none.
 */
#include "data/fit/FitResult.h"

namespace FitResult {

const Parameter* Result::Find(std::string_view name) const {
    // Parameters come before constants, so a parameter wins a shared name.
    for (const std::vector<Parameter>* list : {&parameters, &constants})
        for (const Parameter& p : *list)
            if (p.name == name) return &p;
    return nullptr;
}

double Result::Value(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr ? p->value : kNone;
}

double Result::Covariance(std::size_t i, std::size_t j) const {
    const std::size_t size = parameters.size();
    // The size test covers a matrix never filled; with two parameters, (1, 0) is element 2.
    return i < size && j < size && covariance.size() == size * size ? covariance[i * size + j] : kNone;
}

double Result::ShownCovariance(std::size_t i, std::size_t j) const {
    const std::size_t size = parameters.size();
    if (scatterShown && covarianceScatter.size() == size * size) return covarianceScatter[i * size + j];
    return Covariance(i, j);
}

}  // namespace FitResult
