#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/ini_store.h"
#include "shell/services.h"

namespace platform {

// The class list and the pupils' ratings: class.ini and one pupil-<number>.ini per pupil, each
// saved and guarded against damage as the settings file is. A file's name is made of the
// pupil's number alone, whatever the pupil is called.
class ClassFiles : public shell::ClassFiles {
 public:
  // Beside the settings file, in <root>/Tulimora/.
  explicit ClassFiles(std::string root)
      : root_(std::move(root)), list_(root_, "class.ini"), pending_(root_, PendingFileName(ListFile())) {
    list_.TreatEmptyAsDamage();
  }
  // In a class folder of its own, such as one that the PCs of a lab share; the results that wait
  // for it are kept beside the settings under `localRoot`.
  static ClassFiles InFolder(std::string folder, const std::string& localRoot = IniStore::DefaultRoot()) {
    return ClassFiles(std::move(folder), false, localRoot);
  }
  shell::SettingsStore& List() override { return list_; }
  // Where the class list lies, for the log.
  std::string ListFile() const;
  shell::SettingsStore& Ratings(int pupil) override;
  // Into the user's home folder, tulimora-hodnoceni-<date>.csv.
  std::string SaveExport(const std::string& csv, std::string& why) override;
  bool DeleteRatings(int pupil) override;
  bool RatingsExist(int pupil) override;
  bool Reachable() override;
  shell::SettingsStore* Pending() override { return &pending_; }
  // pending-<hash of the class list's path>.ini: each class its own.
  static std::string PendingFileName(const std::string& listFile);
  // Through WriteFileAtomically, a link in its place replaced and never written through; never
  // into the folder of the class's own files.
  std::string WriteExport(const std::string& file, const std::string& text) override;
  // Never over a file the program reads or runs from (its own folder, and what Guard adds);
  // over another that is there only when it is an earlier export, or when forced.
  ExportRefusal RefuseExport(const std::string& file, bool force) override;
  int HighestRatings() override;
  // Adds what else the program reads or runs from: the settings, the other classes it knows,
  // the executable, the media.
  void Guard(const OwnFiles& more);

 private:
  static std::string RatingsFileName(int pupil) { return "pupil-" + std::to_string(pupil) + ".ini"; }
  ClassFiles(std::string folder, bool appFolder, const std::string& localRoot)
      : root_(std::move(folder)),
        appFolder_(appFolder),
        list_(root_, "class.ini", appFolder),
        pending_(localRoot, PendingFileName(ListFile())) {
    list_.TreatEmptyAsDamage();
  }
  IniStore StoreOf(int pupil) const { return IniStore(root_, RatingsFileName(pupil), appFolder_); }
  OwnFiles Own() const;

  std::string root_;
  bool appFolder_ = true;
  IniStore list_;
  IniStore pending_;
  OwnFiles own_;
  std::map<int, std::unique_ptr<IniStore>> ratings_;
};

}  // namespace platform
