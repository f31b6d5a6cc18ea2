import { useQuery } from '@tanstack/react-query';
import { animeSearchQuery } from '../../adapters/catalogue';
import { AnimeCard } from '../../components/AnimeCard';
import { SearchResults as Results } from '../../components/SearchResults';

export function SearchResults({ text, onClose }: { text: string; onClose: () => void }) {
  return (
    <Results
      text={text}
      query={useQuery(animeSearchQuery(text))}
      onClose={onClose}
      emptyText="Tidak ada yang cocok. Coba kata kunci lain atau judul dalam bahasa Jepang."
      renderItem={(anime) => <AnimeCard anime={anime} />}
    />
  );
}
