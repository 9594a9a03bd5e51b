/*
 * Parses an output index and a scale, refuses a malformed line, a scale ValidScale rejects or an
 * unknown output, then stores the scale and announces the output again.
 */
#include "ScaleChange.h"

#include "FractionalScale.h"
#include "Log.h"
#include "Outputs.h"

#include <sstream>

bool ChangeScale(const std::string& outputAndScale)
{
    std::istringstream fields(outputAndScale);
    int index = -1;
    double scale = 0;
    if (!(fields >> index >> scale) || !ValidScale(scale, FractionalScalesOffered()))
        return false;
    Output* output = OutputAt(index);
    if (output == nullptr)
        return false;
    output->Scale = scale;
    Log("output=%d scale %g", index, scale);
    AnnounceOutput(*output);
    if (FractionalScalesOffered())
        SendPreferredScales(*output);
    return true;
}
