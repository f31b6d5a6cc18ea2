import { useQueries } from '@tanstack/react-query';
import { ChevronRight, Play } from 'lucide-react';
import { Link } from 'react-router-dom';
import { movieSlugOf, pagePath, watchPath } from '../../adapters/common';
import { animeDetailQuery } from '../../adapters/catalogue';
import { useLibrary, type HistoryEntry, type ProgressEntry } from '../../library';
import { PosterImage } from '../../components/PosterImage';
import { ProgressStrip } from '../../components/ProgressStrip';
import { TitledSection } from '../../components/TitledSection';
import { relativeTime, rowItemVisibility } from '../../components/display';
import { continueAction, continueCardModel, type EpisodeLink } from './continueWatching';

const CARDS = 3;

export function ContinueWatching() {
  const library = useLibrary();
  const entries = library.history.slice(0, CARDS);
  // A movie has no episode list to look ahead in.
  const details = useQueries({
    queries: entries.map((entry) => animeDetailQuery(movieSlugOf(entry.animeId) === null ? entry.animeId : null)),
  });
  if (entries.length === 0) return null;
  const watched = new Set(library.watchedEpisodeIds);

  const history = (
    <Link to="/history" className="link-quiet">
      Riwayat <ChevronRight size={16} aria-hidden="true" />
    </Link>
  );
  return (
    <TitledSection title="Lanjutkan menonton" action={history}>
      <div className="continue-grid">
        {entries.map((entry, index) => (
          <ContinueCard
            key={entry.animeId}
            entry={entry}
            progress={library.progress[entry.episodeId]}
            episodes={details[index]?.data?.episodes}
            watched={watched}
            visibility={rowItemVisibility(index)}
          />
        ))}
      </div>
    </TitledSection>
  );
}

interface ContinueCardProps {
  entry: HistoryEntry;
  progress: ProgressEntry | undefined;
  episodes: readonly EpisodeLink[] | undefined;
  watched: ReadonlySet<string>;
  visibility: string;
}

function ContinueCard({ entry, progress, episodes, watched, visibility }: ContinueCardProps) {
  const model = continueCardModel(entry, progress, episodes, watched);
  const nextNumber = model.episodeNumber === undefined ? undefined : model.episodeNumber + 1;
  const line = [entry.episodeTitle, model.minutesLeft !== null ? `sisa ${model.minutesLeft} menit` : null].filter(
    Boolean,
  );
  const action = continueAction(entry, model);

  return (
    <article className={`panel continue-card row-item--${visibility}`}>
      <Link to={pagePath(entry.animeId)} tabIndex={-1} aria-hidden="true" className="continue-card__poster">
        <PosterImage src={entry.posterUrl} title={entry.animeTitle} decorative />
      </Link>
      <div className="continue-card__body">
        <Link to={pagePath(entry.animeId)} className="continue-card__title">
          {entry.animeTitle}
        </Link>
        <p className="continue-card__line">{line.join(' · ')}</p>
        <ProgressStrip current={model.episodeNumber ?? null} progress={progress ?? null} hasNext={model.nextIsNew} />
        <div className="continue-card__foot">
          {model.nextIsNew ? (
            <span className="continue-card__new">Ep {nextNumber} sudah keluar</span>
          ) : (
            <span className="continue-card__when">Ditonton {relativeTime(entry.watchedAt)}</span>
          )}
          <Link to={watchPath(action.episodeId)} className="btn btn-primary btn-sm">
            <Play size={14} fill="currentColor" aria-hidden="true" />
            {action.label}
          </Link>
        </div>
      </div>
    </article>
  );
}
