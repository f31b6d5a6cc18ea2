// What a heavy real library holds: some hundreds of favourites of each kind and a history (one
// entry per title) of a thousand or two. A backup beyond these is refused, and the release watcher
// is paced to poll this many favourites of a kind within one interval.
export const MAX_FAVORITES_PER_KIND = 2_000;
export const MAX_HISTORY_PER_KIND = 5_000;
