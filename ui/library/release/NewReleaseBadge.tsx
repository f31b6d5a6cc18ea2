import { useAnimeReleaseCounts, useMangaReleaseCounts } from './use-release-counts';
import './release.css';

/** On the favourites navigation item: how many favourites have new episodes or chapters. */
export function NewReleaseBadge() {
  const count = useAnimeReleaseCounts().size + useMangaReleaseCounts().size;
  if (count === 0) return null;
  return (
    <span className="release-badge" aria-label={`${count} favorit punya episode atau chapter baru`}>
      {count}
    </span>
  );
}
