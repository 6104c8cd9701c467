#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

// Appends the movies of `folder` and of the folders below it as Add folder finds them: every
// movie file (IsMovieFile), symbolic links to files included, links to folders never
// followed. Raises FolderListingError at the first folder that cannot be listed; the movies
// found before it stay appended.
void CollectMovieFolder(const std::filesystem::path& folder, std::vector<std::string>& movies);

// Appends the movies of dropped or named items: a movie file (IsMovieFile) as it is, a folder
// walked as CollectMovieFolder walks it; anything else (a file of another kind, a path that names
// nothing) adds nothing. A link counts as what it points at. A listing error leaves at once:
// the items after that folder are not looked at.
void CollectMovies(const std::vector<std::string>& items, std::vector<std::string>& movies);

// Whether `left` comes before `right` in the movie list's path order (ComparePaths); paths
// the collation finds equal are ordered by their bytes, so that two paths never tie.
bool PathLess(std::string_view left, std::string_view right);

// Sorts `paths` into the movie list's order and drops repeated ones.
void SortMoviePaths(std::vector<std::string>& paths);

} // namespace lorvent
