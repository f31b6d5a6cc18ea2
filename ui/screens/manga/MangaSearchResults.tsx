import { useQuery } from '@tanstack/react-query';
import { X } from 'lucide-react';
import { mangaSearchQuery } from '../../adapters/komiku';
import { ErrorBox } from '../shell/components/ErrorBox';
import { GridSkeleton } from '../shell/components/GridSkeleton';
import { MangaCard } from '../shell/components/MangaCard';
import { TitledSection } from '../shell/components/TitledSection';

export function MangaSearchResults({ text, onClose }: { text: string; onClose: () => void }) {
  const query = useQuery(mangaSearchQuery(text));
  const close = (
    <button type="button" className="link-quiet manga-page__close" onClick={onClose}>
      <X size={16} aria-hidden="true" /> Tutup
    </button>
  );
  return (
    <TitledSection title={`Hasil untuk "${text}"`} action={close}>
      {query.data === undefined ? (
        query.isError ? (
          <ErrorBox message={query.error.message} onRetry={() => void query.refetch()} />
        ) : (
          <GridSkeleton count={6} className="mt-16" />
        )
      ) : (
        <>
          <p role="status" className="manga-page__status">
            {query.data.length === 0 ? 'Tidak ada yang cocok. Coba kata kunci lain.' : `${query.data.length} hasil`}
          </p>
          {query.data.length > 0 ? (
            <div className="poster-grid mt-16" aria-busy={query.isFetching}>
              {query.data.map((manga) => (
                <MangaCard key={manga.id} manga={manga} />
              ))}
            </div>
          ) : null}
        </>
      )}
    </TitledSection>
  );
}
