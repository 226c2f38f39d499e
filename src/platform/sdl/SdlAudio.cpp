/*
 * Plays clips and looping music through SDL_mixer. OpenAudio starts the audio subsystem and opens
 * the device before it builds the player, which loads the music and all clips up front; if either
 * step fails, the caller gets a silent output instead.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/assets/Assets.h"
#include "platform/audio/SilentAudio.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

namespace Driftwood {
namespace {

constexpr int KVoices = 24;
constexpr int KSampleRate = 44'100;
constexpr int KBufferFrames = 1024;

int VolumeOf(float gain) {
    // SDL_mixer's full volume is 128, so a gain of 0.5 becomes 64; gains outside 0 to 1 are
    // clamped.
    return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
}

class SdlAudio final : public IAudioOutput {
public:
    explicit SdlAudio(const Assets& assets)
        : _music(Owned(Mix_LoadMUS(assets.MusicPath().c_str()), Mix_FreeMusic, assets.MusicPath())) {
        Mix_AllocateChannels(KVoices);
        for (const auto& [name, path] : assets.ClipPaths())
            _clips.emplace(name, Owned(Mix_LoadWAV(path.c_str()), Mix_FreeChunk, path));
    }

    ~SdlAudio() override {
        // Clips and music must be freed while the mixer is still open; left to the members' own
        // destructors, they would go after it had closed.
        _clips.clear();
        _music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayClip(const std::string& clip, float gain) override {
        int voice = Mix_GroupAvailable(-1);
        // With all voices busy, the one that has played longest is cut off for the new clip.
        if (voice < 0) voice = Mix_GroupOldest(-1);
        // A voice keeps its volume from clip to clip, so it is set each time.
        Mix_Volume(voice, VolumeOf(gain));
        Mix_PlayChannel(voice, _clips.at(clip).get(), 0);
    }

    void StopClip(const std::string& clip) override {
        for (int voice = 0; voice < KVoices; ++voice)
            if (Mix_GetChunk(voice) == _clips.at(clip).get()) Mix_HaltChannel(voice);
    }

    void SetMusicPlaying(bool playing) override {
        if (!playing)
            Mix_PauseMusic();
        else if (Mix_PlayingMusic())
            Mix_ResumeMusic();
        else
            Mix_PlayMusic(_music.get(), -1);
    }

    void SetGains(float music, float effects) override {
        Mix_VolumeMusic(VolumeOf(music));
        // Scales all voices on top of their own volumes and leaves the music alone.
        Mix_MasterVolume(VolumeOf(effects));
    }

private:
    SdlPtr<Mix_Music> _music;
    std::map<std::string, SdlPtr<Mix_Chunk>> _clips;
};

} // namespace

std::unique_ptr<IAudioOutput> OpenAudio(const Assets& assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>();
    if (Mix_OpenAudio(KSampleRate, MIX_DEFAULT_FORMAT, 2, KBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<SdlAudio>(assets);
}

} // namespace Driftwood
