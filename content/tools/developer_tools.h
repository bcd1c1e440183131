#pragma once

namespace content {

/// Adds the console behind its gate, for the whole run, and warns if the backend is the staging one. On a
/// player's device the console never wakes.
void SetUpDeveloperTools();

}  // namespace content
