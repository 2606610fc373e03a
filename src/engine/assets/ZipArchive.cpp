#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

std::string ErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

// The first piece of buffer an entry read takes; it doubles from there.
constexpr zip_uint64_t kFirstReadBytes = 64 * 1024;

void SetError(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

}  // namespace

ZipArchive::ZipArchive(zip* archive, std::vector<uint8_t> bytes) : archive_(archive), bytes_(std::move(bytes)) {}

ZipArchive::~ZipArchive() {
  if (archive_) zip_discard(archive_);
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::filesystem::path& path, std::string* error) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    SetError(error, ErrorText(&e));
    return nullptr;
  }
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive, {}));
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::vector<uint8_t> bytes, std::string* error) {
  zip_error_t e;
  zip_error_init(&e);
  if (bytes.empty()) {
    SetError(error, "Not a zip archive");
    return nullptr;
  }
  // The source reads the vector's buffer in place; the archive object keeps
  // the vector, and moving a vector keeps its buffer.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &e);
  if (!source) {
    SetError(error, ErrorText(&e));
    return nullptr;
  }
  std::unique_ptr<ZipArchive> result(new ZipArchive(nullptr, std::move(bytes)));
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &e);
  if (!archive) {
    zip_source_free(source);
    SetError(error, ErrorText(&e));
    return nullptr;
  }
  zip_error_fini(&e);
  result->archive_ = archive;
  return result;
}

std::vector<std::string> ZipArchive::EntryNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  zip_int64_t n = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) continue;
    std::string s = name;
    if (!s.empty() && s.back() != '/') names.push_back(std::move(s));
  }
  return names;
}

bool ZipArchive::Contains(std::string_view entry) const {
  std::lock_guard lock(mutex_);
  std::string name(entry);
  return zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

std::optional<std::vector<uint8_t>> ZipArchive::Read(std::string_view entry, uint64_t maxBytes,
                                                     std::string* error) const {
  std::lock_guard lock(mutex_);
  std::string name(entry);
  zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_GUESS);
  if (index < 0) {
    SetError(error, "no entry '" + name + "'");
    return std::nullopt;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    SetError(error, "cannot read entry '" + name + "': " + zip_strerror(archive_));
    return std::nullopt;
  }
  auto tooLarge = [&] {
    SetError(error, "entry '" + name + "' is larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  };
  // Refused on the header's word before anything is inflated or allocated.
  if (st.size > maxBytes) return tooLarge();
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    SetError(error, "cannot open entry '" + name + "': " + zip_strerror(archive_));
    return std::nullopt;
  }
  auto damaged = [&](const std::string& why) {
    SetError(error, "damaged entry '" + name + "': " + why);
    zip_fclose(file);
    return std::nullopt;
  };
  // The stream is held to the size the header declares, which is within the
  // limit, so a header that lies small cannot make the entry grow past it.
  // The buffer grows with what actually inflates, never beyond that size, so
  // a header that lies large costs no more than the real bytes.
  std::vector<uint8_t> data;
  zip_uint64_t done = 0;
  while (done < st.size) {
    if (done == data.size()) {
      const zip_uint64_t next = std::min<zip_uint64_t>(st.size, std::max<zip_uint64_t>(2 * done, kFirstReadBytes));
      data.reserve(static_cast<size_t>(next));  // exactly: resize alone could round the capacity up
      data.resize(static_cast<size_t>(next));
    }
    zip_int64_t got = zip_fread(file, data.data() + done, data.size() - done);
    if (got < 0) return damaged(zip_file_strerror(file));
    if (got == 0) return damaged("it ends before the " + std::to_string(st.size) + " bytes its header declares");
    done += static_cast<zip_uint64_t>(got);
  }
  // The CRC is checked when the end of the stream is reached; read past the
  // declared end once more so a damaged entry is reported rather than
  // returned, and so an entry that goes on beyond its header is caught.
  char probe;
  zip_int64_t extra = zip_fread(file, &probe, 1);
  if (extra < 0) return damaged(zip_file_strerror(file));
  if (extra > 0) {
    zip_fclose(file);
    if (st.size == maxBytes) return tooLarge();
    SetError(error, "damaged entry '" + name + "': it inflates to more than the " + std::to_string(st.size) +
                        " bytes its header declares");
    return std::nullopt;
  }
  zip_fclose(file);
  return data;
}

std::optional<std::vector<uint8_t>> BuildZip(const std::vector<ZipEntryData>& entries, std::string* error) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &e);
  if (!target) {
    SetError(error, ErrorText(&e));
    return std::nullopt;
  }
  zip_source_keep(target);  // stays ours after zip_close, to read the result back
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &e);
  if (!archive) {
    zip_source_free(target);
    SetError(error, ErrorText(&e));
    return std::nullopt;
  }
  auto fail = [&](std::string text) -> std::optional<std::vector<uint8_t>> {
    zip_discard(archive);
    zip_source_free(target);
    SetError(error, std::move(text));
    return std::nullopt;
  };
  for (const ZipEntryData& entry : entries) {
    zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    if (!data) return fail("cannot add '" + entry.path + "': " + zip_strerror(archive));
    zip_int64_t index = zip_file_add(archive, entry.path.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(data);
      return fail("cannot add '" + entry.path + "': " + zip_strerror(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) return fail(std::string("cannot write archive: ") + zip_strerror(archive));

  std::vector<uint8_t> bytes;
  if (zip_source_open(target) != 0) {
    zip_source_free(target);
    SetError(error, "cannot read the built archive");
    return std::nullopt;
  }
  zip_source_seek(target, 0, SEEK_END);
  zip_int64_t size = zip_source_tell(target);
  zip_source_seek(target, 0, SEEK_SET);
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    zip_int64_t got = zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size));
    if (got != size) bytes.clear();
  }
  zip_source_close(target);
  zip_source_free(target);
  if (bytes.empty()) {
    SetError(error, "cannot read the built archive");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
