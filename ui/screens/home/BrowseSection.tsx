import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { animeListQuery, genresQuery, type AnimeListStatus } from '../../adapters/catalogue';
import { AnimeCard } from '../../components/AnimeCard';
import { GenreChips } from '../../components/GenreChips';
import { PagedGrid } from '../../components/PagedGrid';
import { TitledSection } from '../../components/TitledSection';

const STATUSES: readonly { status: AnimeListStatus; label: string }[] = [
  { status: 'ongoing', label: 'Sedang tayang' },
  { status: 'complete', label: 'Tamat' },
  { status: 'movie', label: 'Movie' },
];

export function BrowseSection() {
  const [status, setStatus] = useState<AnimeListStatus>('ongoing');
  const [page, setPage] = useState(1);
  const genres = useQuery(genresQuery());
  const list = useQuery(animeListQuery(status, page));

  return (
    <TitledSection title="Jelajahi">
      {genres.data ? <GenreChips genres={genres.data} className="scroll-row genre-chips mt-16" /> : null}
      <div role="group" aria-label="Status anime" className="browse__statuses">
        {STATUSES.map((choice) => (
          <button
            key={choice.status}
            type="button"
            className="chip"
            aria-pressed={choice.status === status}
            onClick={() => {
              setStatus(choice.status);
              setPage(1);
            }}
          >
            {choice.label}
          </button>
        ))}
      </div>
      <PagedGrid query={list} page={page} onPageChange={setPage} renderItem={(anime) => <AnimeCard anime={anime} />} />
    </TitledSection>
  );
}
