import { useQuery } from '@tanstack/react-query';
import { X } from 'lucide-react';
import { animeSearchQuery } from '../../adapters/catalogue';
import { AnimeCard } from '../../components/AnimeCard';
import { GridSkeleton } from '../../components/GridSkeleton';
import { QueryView } from '../../components/QueryView';
import { TitledSection } from '../../components/TitledSection';

export function SearchResults({ text, onClose }: { text: string; onClose: () => void }) {
  const query = useQuery(animeSearchQuery(text));
  const close = (
    <button type="button" className="link-quiet home-page__close" onClick={onClose}>
      <X size={16} aria-hidden="true" /> Tutup
    </button>
  );
  return (
    <TitledSection title={`Hasil untuk "${text}"`} action={close}>
      <QueryView query={query} placeholder={<GridSkeleton count={6} className="mt-16" />}>
        {(found) => (
          <>
            <p role="status" className="home-page__status">
              {found.length === 0
                ? 'Tidak ada yang cocok. Coba kata kunci lain atau judul dalam bahasa Jepang.'
                : `${found.length} hasil`}
            </p>
            {found.length > 0 ? (
              <div className="poster-grid mt-16" aria-busy={query.isFetching}>
                {found.map((anime) => (
                  <AnimeCard key={anime.id} anime={anime} />
                ))}
              </div>
            ) : null}
          </>
        )}
      </QueryView>
    </TitledSection>
  );
}
