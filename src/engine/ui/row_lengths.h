#pragma once

#include <vector>

namespace quendale {

// The lengths of a long run of rows. Finding where a row starts, or which row lies at a place, takes
// logarithmic time, and the sums are doubles, so that the last row is placed as exactly as the first.
class RowLengths {
public:
    int Count() const { return static_cast<int>(rows.size()); }
    // The new rows have an estimated length.
    void Insert(int index, int count, double estimate);
    void Remove(int index, int count);

    double Length(int index) const { return rows.at(index).length; }
    bool IsMeasured(int index) const { return rows.at(index).measured; }
    void SetMeasured(int index, double length);
    // The lengths stay, as estimates.
    void Doubt(int index) { rows.at(index).measured = false; }
    void DoubtAll();

    // The sum of the rows before `index`, which may be `Count()`.
    double Start(int index) const;
    // The first or the last row for a place outside them all; 0 without rows.
    int IndexAt(double place) const;

private:
    struct Row {
        double length = 0;
        bool measured = false;
    };

    void RebuildSums();

    std::vector<Row> rows;
    // A binary indexed tree: entry n, counted from 1, sums the rows up to n, as many as n's lowest bit says.
    std::vector<double> sums;
};

}  // namespace quendale
