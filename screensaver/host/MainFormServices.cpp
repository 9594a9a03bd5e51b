#include "screensaver/host/MainForm.h"

#include "platform/clock/Clock.h"
#include "platform/text/Utf.h"
#include "screensaver/scene/RenderTextToTexture.h"

#include <SDL2/SDL.h>
#include <iostream>

namespace mironea::host {

std::uint32_t TMRNMainForm::Now()
{
    return clock::NowMs();
}

void TMRNMainForm::RenderCellText(int cellIndex, std::u16string_view ch)
{
    scene::RenderTextToTexture(textures_->CellTextures[cellIndex], scene::TextureInventory::NoBoxTexture,
        text::Utf16ToUtf8(ch), writers_->CellWriter);
}

void TMRNMainForm::RenderCollectedLines()
{
    for (int k = 0; k < 2; ++k) {
        scene::RenderTextToTexture(textures_->CollectedLineTextures[k], &textures_->CollectedLineBoxTextures[k],
            text::Utf16ToUtf8(state_.CollectedLine[k]), writers_->LineWriter);
    }
}

int TMRNMainForm::CollectedLineTextWidth(int k)
{
    return textures_->CollectedLineTextures[k].Width();
}

void TMRNMainForm::RenderWrittenFormLines()
{
    for (int i = 0; i < 3; ++i) {
        scene::RenderTextToTexture(textures_->WrittenFormTextures[i], &textures_->WrittenFormBoxTextures[i],
            text::Utf16ToUtf8(state_.WrittenFormLine[i]), writers_->WrittenFormWriter);
    }
}

void TMRNMainForm::PrepareSpeech(const std::vector<std::u16string>& speechTexts)
{
    speech_->Prepare(speechTexts);
}

void TMRNMainForm::SpeakSync(const std::u16string& speechText)
{
    speech_->PlaySync(speechText);
}

void TMRNMainForm::RestartSound(int channel)
{
    effects_->Restart(channel);
}

void TMRNMainForm::ProcessMessages()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    // The monitors beside the scene's report the pointer through their covers.
    SDL_Point point;
    while (display_->Placement().NextCoverPointerMove(&point))
        FormMouseMove(point.x, point.y);
}

void TMRNMainForm::RenderTitle(const std::string& utf8)
{
    scene::RenderTextToTexture(
        textures_->MusicTitleTexture, scene::TextureInventory::NoBoxTexture, utf8, writers_->CellWriter);
}

void TMRNMainForm::ReportMusicError(const std::string& message)
{
    std::cerr << "Mironea: " << message << '\n';
}

} // namespace mironea::host
