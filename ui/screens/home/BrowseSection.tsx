import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { animeListQuery, genresQuery, type AnimeListStatus } from '../../adapters/catalogue';
import { AnimeCard } from '../../components/AnimeCard';
import { ChoiceChips, type Choice } from '../../components/ChoiceChips';
import { GenreChips } from '../../components/GenreChips';
import { PagedGrid } from '../../components/PagedGrid';
import { TitledSection } from '../../components/TitledSection';

const STATUSES: readonly Choice<AnimeListStatus>[] = [
  { value: 'ongoing', label: 'Sedang tayang' },
  { value: 'complete', label: 'Tamat' },
  { value: 'movie', label: 'Movie' },
];

export function BrowseSection() {
  const [status, setStatus] = useState<AnimeListStatus>('ongoing');
  const [page, setPage] = useState(1);
  const genres = useQuery(genresQuery());
  const list = useQuery(animeListQuery(status, page));

  return (
    <TitledSection title="Jelajahi">
      {genres.data ? <GenreChips genres={genres.data} className="scroll-row genre-chips mt-16" /> : null}
      <ChoiceChips
        choices={STATUSES}
        chosen={status}
        onChoose={(choice) => {
          setStatus(choice);
          setPage(1);
        }}
        label="Status anime"
        className="browse__statuses"
      />
      <PagedGrid query={list} page={page} onPageChange={setPage} renderItem={(anime) => <AnimeCard anime={anime} />} />
    </TitledSection>
  );
}
