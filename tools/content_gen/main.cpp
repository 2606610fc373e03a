// content_gen: makes the game's generated content - effect and click
// sounds, piano samples, song tracks, intro test videos and their data
// asset - into a content folder. Every run gives the same bytes, and a file
// that already holds them is left untouched. Nothing it makes is committed.
//
//   content_gen --out CONTENT_DIR [--effect NAME]... [--song FILE_ID[:vocal][:SECONDS]]... [--voice ID]...
//
// Effects go to Audio/NAME.wav, each with its own sound (by its place in the
// list). A song with ":vocal" gets streaming/MusicData/ID_Inst.mp3 and
// ID_Voices.mp3, one without streaming/MusicData/ID.mp3; a song lasts 12 s
// unless SECONDS (a whole number, 1 to 600) says otherwise. A test character
// ID gets its four lane voices Audio/CharacterVoices/ID-0.wav .. ID-3.wav,
// tones at the keys kVoiceKeys (its configuration's common offsets). Always made:
// Audio/blip.wav, Audio/blop.wav, the dialogue voice blips Audio/pixelText.wav,
// Audio/voiceA.wav and Audio/voiceB.wav, Audio/Piano/note_21.wav .. note_108.wav
// (0.25 s each), Audio/Piano/Instrument1.wav, Video/intro_a.mp4,
// Video/intro_b.mp4, Video/GameIntroDataConfig.json and the food scene's
// 1 s clips Video/food_enter.mp4, Video/food_eat.mp4 and Video/food_end.mp4.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Encoders.h"
#include "Output.h"
#include "Synth.h"

namespace fs = std::filesystem;
using namespace contentgen;

namespace {

// The keys at which the four lanes of a test character's voice sound.
constexpr int kVoiceKeys[4] = {60, 62, 64, 66};

int Usage() {
  std::fprintf(stderr,
               "usage: content_gen --out CONTENT_DIR [--effect NAME]... [--song FILE_ID[:vocal][:SECONDS]]... "
               "[--voice ID]...\n");
  return 2;
}

bool SafeName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
          c == '.'))
      return false;
  return true;
}

bool WriteWav(const fs::path& path, const std::vector<float>& samples) {
  return WriteIfChanged(path, Wav(samples, kEffectRate));
}

bool WriteMp3(const fs::path& path, const std::vector<float>& samples) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!EncodeMp3(samples, kSongRate, bytes, error)) {
    std::fprintf(stderr, "content_gen: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return WriteIfChanged(path, bytes);
}

bool WriteVideo(const fs::path& path, double seconds, Rgb from, Rgb to) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  fs::path temporary = TemporaryBeside(path);
  temporary.replace_extension(".mp4");
  std::string error;
  if (!EncodeVideo(temporary, seconds, from, to, error)) {
    std::fprintf(stderr, "content_gen: %s: %s\n", path.c_str(), error.c_str());
    fs::remove(temporary, ec);
    return false;
  }
  return CommitTemporary(temporary, path);
}

struct SongRequest {
  std::string id;
  bool vocal = false;
  double seconds = kSongSeconds;
};

// "ID", "ID:vocal", "ID:SECONDS" or "ID:vocal:SECONDS"; false for anything else.
bool ParseSong(const std::string& value, SongRequest* song) {
  std::string rest = value;
  const size_t colon = rest.find(':');
  song->id = rest.substr(0, colon);
  rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  if (rest.starts_with("vocal")) {
    song->vocal = true;
    rest = rest.substr(5);
    if (!rest.empty() && rest[0] != ':') return false;
    if (!rest.empty()) rest = rest.substr(1);
  }
  if (rest.empty()) return colon == std::string::npos || song->vocal;
  if (rest.size() > 3 || rest.find_first_not_of("0123456789") != std::string::npos) return false;
  const int seconds = std::stoi(rest);
  if (seconds < 1 || seconds > 600) return false;
  song->seconds = seconds;
  return true;
}

bool WriteText(const fs::path& path, const std::string& text) {
  return WriteIfChanged(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out;
  std::vector<std::string> effects;
  std::vector<SongRequest> songs;
  std::vector<std::string> voices;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--out") {
      out = value;
    } else if (arg == "--effect") {
      effects.push_back(value);
    } else if (arg == "--voice") {
      voices.push_back(value);
    } else if (arg == "--song") {
      SongRequest song;
      if (!ParseSong(value, &song)) {
        std::fprintf(stderr, "content_gen: bad song \"%s\"\n", value.c_str());
        return 2;
      }
      songs.push_back(song);
    } else {
      return Usage();
    }
  }
  if (out.empty()) return Usage();

  bool ok = true;
  for (size_t i = 0; i < effects.size(); ++i) {
    if (!SafeName(effects[i])) {
      std::fprintf(stderr, "content_gen: bad effect name \"%s\"\n", effects[i].c_str());
      return 2;
    }
    ok &= WriteWav(out / "Audio" / (effects[i] + ".wav"), Effect(int(i)));
  }
  ok &= WriteWav(out / "Audio" / "blip.wav", Click(1320));
  ok &= WriteWav(out / "Audio" / "blop.wav", Click(660));
  // Dialogue voices: one short blip each, repeated while a line types.
  ok &= WriteWav(out / "Audio" / "pixelText.wav", Click(990));
  ok &= WriteWav(out / "Audio" / "voiceA.wav", Click(520));
  ok &= WriteWav(out / "Audio" / "voiceB.wav", Click(1560));
  for (int key = 21; key <= 108; ++key)
    ok &= WriteWav(out / "Audio" / "Piano" / ("note_" + std::to_string(key) + ".wav"), PianoNote(key, 0.25));
  ok &= WriteWav(out / "Audio" / "Piano" / "Instrument1.wav", PianoNote(69, 0.5));

  for (const std::string& id : voices) {
    if (!SafeName(id)) {
      std::fprintf(stderr, "content_gen: bad voice id \"%s\"\n", id.c_str());
      return 2;
    }
    for (int lane = 0; lane < 4; ++lane)
      ok &= WriteWav(out / "Audio" / "CharacterVoices" / (id + "-" + std::to_string(lane) + ".wav"),
                     SungTone(kVoiceKeys[lane], Seed(id)));
  }

  fs::path music = out / "streaming" / "MusicData";
  for (const SongRequest& song : songs) {
    if (!SafeName(song.id)) {
      std::fprintf(stderr, "content_gen: bad song file id \"%s\"\n", song.id.c_str());
      return 2;
    }
    uint32_t seed = Seed(song.id);
    if (song.vocal) {
      ok &= WriteMp3(music / (song.id + "_Inst.mp3"), Instrumental(seed, song.seconds));
      ok &= WriteMp3(music / (song.id + "_Voices.mp3"), Voice(seed, song.seconds));
    } else {
      ok &= WriteMp3(music / (song.id + ".mp3"), Instrumental(seed, song.seconds));
    }
  }

  ok &= WriteVideo(out / "Video" / "intro_a.mp4", 5.0, {200, 40, 40}, {240, 200, 60});
  ok &= WriteVideo(out / "Video" / "intro_b.mp4", 5.0, {40, 60, 200}, {60, 200, 220});
  ok &= WriteVideo(out / "Video" / "food_enter.mp4", 1.0, {250, 150, 40}, {250, 220, 90});
  ok &= WriteVideo(out / "Video" / "food_eat.mp4", 1.0, {60, 170, 60}, {170, 230, 80});
  ok &= WriteVideo(out / "Video" / "food_end.mp4", 1.0, {150, 20, 30}, {30, 10, 20});
  ok &= WriteText(out / "Video" / "GameIntroDataConfig.json",
                  "{\n"
                  "  \"listGameIntroData\": [\n"
                  "    {\"url\": \"Video/intro_a.mp4\", \"startTime\": 0, \"endTime\": 0},\n"
                  "    {\"url\": \"Video/intro_b.mp4\", \"startTime\": 1, \"endTime\": 4}\n"
                  "  ]\n"
                  "}\n");
  return ok ? 0 : 1;
}
