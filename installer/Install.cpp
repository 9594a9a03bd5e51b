// One installation: the folders, then every copy of the table in order, each checked.
#include "installer/Install.h"

#include "installer/CopyTable.h"
#include "installer/SafeCopy.h"

namespace mironea::installer {

namespace {

// Holds the state of one run. The failures gathered so far, and whether the user's folder has been
// tried, carry from one table row to the next. Run hands its failures out by moving them, so each
// object serves a single run.
class Installation {
public:
    explicit Installation(const InstallPlaces& places)
        : places_(places)
    {
    }

    std::vector<InstallFailure> Run()
    {
        // This comes before any copy because rows for SystemDataFolder land in this folder.
        MakeSystemFolder(places_.SystemFolder / "MironeaData");
        for (const CopyRow& row : CopyTable())
            Copy(row);
        return std::move(failures_);
    }

private:
    // The user's own folders follow the user's umask.
    void MakeFolder(const std::filesystem::path& folder)
    {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            failures_.push_back({folder.string(), FailureKind::FolderNotCreated, error});
    }

    // Every user starts the screensaver from the system folders, so each one made here is 0755
    // whatever the umask of the one who installs; folders that were there already keep their mode.
    void MakeSystemFolder(const std::filesystem::path& folder)
    {
        std::error_code error;
        MakeOpenFolders(folder, error);
        if (error)
            failures_.push_back({folder.string(), FailureKind::FolderNotCreated, error});
    }

    static void MakeOpenFolders(const std::filesystem::path& folder, std::error_code& error)
    {
        // The recursion climbs parent paths until it reaches an empty path or a folder that is
        // already there, then creates the missing ones top-down.
        if (folder.empty() || std::filesystem::is_directory(folder, error))
            return;
        MakeOpenFolders(folder.parent_path(), error);
        if (error)
            return;
        // The mode is set only when this call made the folder, and it is set exactly. A umask of
        // 077 would otherwise leave 0700.
        if (std::filesystem::create_directory(folder, error))
            std::filesystem::permissions(folder, OpenFolderMode, error);
    }

    static constexpr std::filesystem::perms OpenFolderMode = std::filesystem::perms::owner_all
        | std::filesystem::perms::group_read | std::filesystem::perms::group_exec
        | std::filesystem::perms::others_read | std::filesystem::perms::others_exec;

    std::filesystem::path FolderOf(Place place) const
    {
        switch (place) {
        case Place::SystemFolder:
            return places_.SystemFolder;
        case Place::SystemDataFolder:
            return places_.SystemFolder / "MironeaData";
        case Place::UserDataFolder:
            return places_.UserDataFolder;
        }
        // Any enum value outside the three cases gives an empty folder, leaving the bare file name
        // as destination.
        return {};
    }

    void Copy(const CopyRow& row)
    {
        // Only user-folder rows take the user's identity. Without a sudo user, ActingAs changes
        // nothing. The identity lasts until Copy returns, so both the folder and the file are made
        // under it.
        const bool forUser = row.Destination == Place::UserDataFolder;
        ActingAs identity(forUser ? places_.User : std::nullopt);
        if (!identity.Ok()) {
            failures_.push_back(
                {row.Source, FailureKind::NotWritten, std::make_error_code(std::errc::permission_denied)});
            return;
        }
        // The user folder is made on the first user row, under the user's identity. The flag is
        // set before the attempt, so a failure is reported once and not once per row.
        if (forUser && !userFolderMade_) {
            userFolderMade_ = true;
            MakeFolder(places_.UserDataFolder);
        }
        const std::filesystem::path source = places_.DistributionFolder / row.Source;
        const std::filesystem::path destination
            = FolderOf(row.Destination) / std::filesystem::path(row.Source).filename();
        const CopyResult result
            = SafeCopy(source, destination, row.IsProgram ? 0755 : 0644, row.Existing == IfExisting::Keep);
        // Kept and SameFile are not failures and add nothing to the report.
        if (result.Outcome == CopyOutcome::SourceFailed) {
            const bool missing = result.Error == std::errc::no_such_file_or_directory;
            failures_.push_back(
                {row.Source, missing ? FailureKind::MissingSource : FailureKind::UnreadableSource, result.Error});
        } else if (result.Outcome == CopyOutcome::DestinationFailed) {
            failures_.push_back({destination.string(), FailureKind::NotWritten, result.Error});
        }
    }

    // This is a reference, so places must outlive the object; Install keeps it only for the call.
    const InstallPlaces& places_;
    std::vector<InstallFailure> failures_;
    bool userFolderMade_ = false;
};

} // namespace

std::vector<InstallFailure> Install(const InstallPlaces& places)
{
    return Installation(places).Run();
}

} // namespace mironea::installer
