// Interim: replaced by the shared paths module.
export const mangaPath = (id: string) => `/manga/${encodeURIComponent(id)}`;
export const readPath = (id: string) => `/read/${encodeURIComponent(id)}`;
export const historyPath = (tab: 'anime' | 'komik') => (tab === 'komik' ? '/history?tab=komik' : '/history');
