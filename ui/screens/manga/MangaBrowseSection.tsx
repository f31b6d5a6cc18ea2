import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { mangaListQuery } from '../../adapters/catalogue';
import { MangaCard } from '../../components/MangaCard';
import { PagedGrid } from '../../components/PagedGrid';
import { TitledSection } from '../../components/TitledSection';

const CATEGORIES: readonly { kind: string; label: string }[] = [
  { kind: 'latest', label: 'Terbaru' },
  { kind: 'popular', label: 'Populer' },
  { kind: 'manhwa', label: 'Manhwa' },
  { kind: 'manhua', label: 'Manhua' },
];

export function MangaBrowseSection() {
  const [kind, setKind] = useState('latest');
  const [page, setPage] = useState(1);
  const list = useQuery(mangaListQuery(kind, page));

  return (
    <TitledSection title="Jelajahi">
      <div role="group" aria-label="Daftar komik" className="scroll-row mt-16">
        {CATEGORIES.map((category) => (
          <button
            key={category.kind}
            type="button"
            className="chip"
            aria-pressed={category.kind === kind}
            onClick={() => {
              setKind(category.kind);
              setPage(1);
            }}
          >
            {category.label}
          </button>
        ))}
      </div>
      <PagedGrid
        query={list}
        page={page}
        onPageChange={setPage}
        renderItem={(manga) => <MangaCard manga={manga} />}
        emptyTitle="Tidak ada komik yang ditemukan."
      />
    </TitledSection>
  );
}
