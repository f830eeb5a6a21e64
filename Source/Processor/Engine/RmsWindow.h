#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace fendracor
{

/** The RMS of the last 240 key values, leaving out those that are exactly 0. Audio thread. */
class RmsWindow
{
public:
    void push (float key)
    {
        auto& square = squares[rmsWriteIndex];
        numNonZero -= square > 0.0 ? 1 : 0;
        square = (double) key * (double) key;
        numNonZero += square > 0.0 ? 1 : 0;

        if (++rmsWriteIndex == squares.size())
            rmsWriteIndex = 0;
    }

    /** Summed afresh each time, since a running sum would carry the rounding of a loud passage into a quiet one. */
    double getRms() const
    {
        return numNonZero > 0 ? std::sqrt (std::reduce (squares.begin(), squares.end()) / numNonZero) : 0.0;
    }

private:
    std::array<double, 240> squares {};
    std::size_t rmsWriteIndex = 0;
    int numNonZero = 0;
};

} // namespace fendracor
