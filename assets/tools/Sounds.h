// The sound effects, synthesised: board-start chime, pick-up blip, completion fanfare.
#pragma once

#include <vector>

namespace mironea::assets {

std::vector<float> BoardStartChime(); // "shutudai.wav"
std::vector<float> PickUpSound(); // "MojiIdo.wav"
std::vector<float> CompletionFanfare(); // "seikai.wav"

} // namespace mironea::assets
