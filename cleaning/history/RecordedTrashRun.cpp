#include "cleaning/history/RecordedTrashRun.h"

#include <algorithm>

std::vector<std::shared_ptr<const TrashRunRecord>> TrashRunsOf(
    const RunFiles& files, const std::vector<std::size_t>& chosen) {
  std::vector<std::shared_ptr<const TrashRunRecord>> runs;
  // A record that failed a check anywhere, or is not read to its end, is
  // not believed: nothing of it is put anywhere.
  if (!files.Done() || files.Trouble() != RecordTrouble::kNone || !files.Run().toTrash) return runs;
  std::vector<std::shared_ptr<TrashRunRecord>> starts;  // a run has one start folder, seldom more
  for (std::size_t at : chosen) {
    if (at >= files.Files().size()) continue;
    const RunFiles::File& file = files.Files()[at];
    if (file.where != Whereabouts::kInTrash) continue;
    const RecordedFolder& folder = files.Folders()[file.folder];
    auto found = std::find_if(starts.begin(), starts.end(),
                              [&folder](const auto& run) { return run->start == folder.start; });
    if (found == starts.end()) {
      auto run = std::make_shared<TrashRunRecord>();
      run->start = folder.start;
      starts.push_back(run);
      runs.push_back(run);
      found = starts.end() - 1;
    }
    const std::shared_ptr<TrashRunRecord>& run = *found;
    run->files.push_back({{file.file.trashFolder, file.file.trashEntry, files.OriginalPath(file)},
                          folder.below,
                          folder.identity,
                          file.file.name,
                          file.file.identity});
  }
  return runs;
}
