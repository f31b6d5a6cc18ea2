import { useQuery } from '@tanstack/react-query';
import { mangaSearchQuery } from '../../adapters/catalogue';
import { MangaCard } from '../../components/MangaCard';
import { SearchResults } from '../../components/SearchResults';

export function MangaSearchResults({ text, onClose }: { text: string; onClose: () => void }) {
  return (
    <SearchResults
      text={text}
      query={useQuery(mangaSearchQuery(text))}
      onClose={onClose}
      emptyText="Tidak ada yang cocok. Coba kata kunci lain."
      renderItem={(manga) => <MangaCard manga={manga} />}
    />
  );
}
