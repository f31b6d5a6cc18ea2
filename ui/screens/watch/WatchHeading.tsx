import { ArrowLeft, ChevronLeft, ChevronRight } from 'lucide-react';
import { Link } from 'react-router-dom';
import { episodeNumberOf, pagePath, watchPath } from '../../adapters/common';
import type { AnimeDetail, EpisodePage } from '../../adapters/catalogue';
import { ProgressStrip } from '../../components/ProgressStrip';
import type { ProgressEntry } from '../../library';

interface WatchHeadingProps {
  episode: EpisodePage;
  anime: AnimeDetail | undefined;
  progress: ProgressEntry | null;
  watched: ReadonlySet<string>;
}

/** The episode's title, how far along it is, the way back to its anime and to its neighbours. */
export function WatchHeading({ episode, anime, progress, watched }: WatchHeadingProps) {
  return (
    <div className="watch-heading">
      <div className="watch-heading__text">
        <h1 className="watch-heading__title">{episode.title}</h1>
        <ProgressStrip
          className="watch-heading__strip"
          current={episodeNumberOf(episode.title) ?? null}
          progress={progress}
          hasNext={episode.nextEpisodeId !== null && !watched.has(episode.nextEpisodeId)}
        />
        {episode.animeId ? (
          <Link to={pagePath(episode.animeId)} className="link-quiet watch-heading__back">
            <ArrowLeft size={16} aria-hidden="true" />
            {anime ? `${anime.title} · semua episode` : 'Semua episode'}
          </Link>
        ) : null}
      </div>
      <nav aria-label="Navigasi episode" className="watch-heading__nav">
        {episode.prevEpisodeId ? (
          <Link to={watchPath(episode.prevEpisodeId)} className="btn btn-secondary">
            <ChevronLeft size={18} aria-hidden="true" /> Sebelumnya
          </Link>
        ) : null}
        {episode.nextEpisodeId ? (
          <Link to={watchPath(episode.nextEpisodeId)} className="btn btn-primary">
            Berikutnya <ChevronRight size={18} aria-hidden="true" />
          </Link>
        ) : null}
      </nav>
    </div>
  );
}
