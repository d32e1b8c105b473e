#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/atomic_file.h"
#include "shell/services.h"

namespace platform {

// The per-user settings: one INI file per application in the user's configuration folder,
// [section] headers and key=value lines.
//
// A save holds the lock on the folder, reads the file again if another program changed it,
// puts its values over what the file holds now and writes the file through
// WriteFileAtomically, so a crash, a full disk or a second copy of the program saving at the
// same moment leaves the old file or a new one, never a mix, and loses no other program's save. A file that cannot be read is never
// written over; of a damaged one every sound line is read, and a copy of it is kept beside it
// before the first save over it. The file is parsed once and again only when it has changed
// on the disk.
class IniStore : public shell::SettingsStore {
 public:
  // Files lie in <root>/<app>/settings.ini; with an empty root nothing is kept.
  explicit IniStore(std::string root);
  // Another file in the same folder, such as the class list or one pupil's ratings; with
  // `appFolder` false, the file lies in <root> itself, whatever the application.
  IniStore(std::string root, std::string fileName, bool appFolder = true);
#ifndef _WIN32
  // Puts the finished temporary file in the place of the settings file, as ::rename does;
  // tests put in one that fails.
  using RenameFn = platform::RenameFn;
  IniStore(std::string root, RenameFn rename);
#endif
  ~IniStore() override;
  // The user's configuration folder (see ConfigFolder); %APPDATA% on Windows.
  static std::string DefaultRoot();

  std::optional<std::map<std::string, std::string>> ReadSection(const std::string& app,
                                                                 const std::string& section) override;
  bool WriteSection(const std::string& app, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values) override;

  // Holds the lock on the file's folder (see FolderLock); each save holds it too.
  std::unique_ptr<shell::StoreLock> Hold(const std::string& app, std::string& why) override;
  void MarkDamaged(const std::string& app) override;
  bool Damaged(const std::string& app) override;
  // How long a save or a change of the class waits for another program's; ten seconds.
  void SetLockWait(int ms) { lockWaitMs_ = ms; }
  // A file that is there but empty is damage too: the program never writes one, so such a
  // list has lost its lines.
  void TreatEmptyAsDamage() { emptyIsDamage_ = true; }
  bool ReplaceSection(const std::string& app, const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values) override;

  // Empty when the store has no folder.
  std::string FileOf(const std::string& app) const;

 // One application's file as it was last read or written; defined with the store's code.
  struct Contents;

 private:
  // The file's contents, parsed again only when it changed; nullptr when it cannot be read.
  Contents* Load(const std::string& app);
  bool KeepCopy(Contents& c);
  bool Save(const std::string& app, const std::string& section,
            const std::vector<std::pair<std::string, std::string>>& values, bool replace);
  bool NoFolder();

  std::string root_;
  std::string fileName_ = "settings.ini";
  bool appFolder_ = true;
#ifndef _WIN32
  RenameFn rename_;
#endif
  std::unordered_map<std::string, std::unique_ptr<Contents>> files_;  // by application
  bool warnedNoFolder_ = false;
  int lockWaitMs_ = 10000;
  bool emptyIsDamage_ = false;
};

}  // namespace platform
