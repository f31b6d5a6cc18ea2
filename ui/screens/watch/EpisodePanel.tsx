import type { NamedLink } from '../../adapters/common';
import { EpisodeGrid } from '../../components/EpisodeGrid';

interface EpisodePanelProps {
  episodes: readonly NamedLink[];
  watched: ReadonlySet<string>;
  currentId: string;
}

export function EpisodePanel({ episodes, watched, currentId }: EpisodePanelProps) {
  return (
    <section className="panel watch-panel episode-panel" aria-labelledby="episode-panel-title">
      <h2 id="episode-panel-title" className="watch-panel__title">
        Episode
      </h2>
      <div className="watch-panel__body">
        <EpisodeGrid episodes={episodes} watched={watched} currentId={currentId} />
      </div>
    </section>
  );
}
