#pragma once

// A transfer's progress as a progress bar's maximum and value. Totals beyond the bar's int range are scaled
// down together with the current amount, so the bar keeps its proportion; a negative or undefined amount
// counts as 0.
struct ProgressRange
{
    int maximum = 0;
    int value = 0;
};

ProgressRange progressRange(double total, double current);
