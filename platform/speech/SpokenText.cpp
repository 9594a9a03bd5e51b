// A speech text together with the written form whose words it speaks.
#include "platform/speech/SpokenText.h"

namespace mironea::speech {

Utterance ReadSpokenText(const SpokenText& text, WordReader& reader)
{
    if (!text.WrittenForm.empty())
        if (const auto words = reader.Read(text.WrittenForm))
            return ParseNotation(text.SpeechText, *words);
    return ParseNotation(text.SpeechText);
}

} // namespace mironea::speech
